#!/bin/sh
# orvix-demo writing to targets other than a plain new file, and several runs at once.
#   special_targets.sh DEMO WORK_DIR CASE [FSYNC_SHIM]
# Each case prints what went wrong and exits 1, or exits 0 (77 when it cannot run here).
set -eu
demo=$1
work=$2
case_name=$3
shim=${4:-}

rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() {
    echo "FAIL ($case_name): $*" >&2
    exit 1
}

# No temporary file left in the folder (the demo's are named .orvix-demo-XXXXXX).
no_leftovers() {
    for f in .orvix-demo-* ; do
        [ -e "$f" ] || [ -L "$f" ] || continue
        fail "left the temporary file '$f' behind"
    done
}

# The reference pictures, written the ordinary way into a folder of their own.
mkdir ref
(cd ref && "$demo" --out big.svg >/dev/null && "$demo" --frames 1 --size 64x48 --out small.svg >/dev/null)
same() { cmp -s "$1" "$2"; }

case $case_name in
concurrent)
    # Runs of two different sizes race to replace one target: every run exits 0, and the
    # target is always one of the two whole pictures (never a mix, never missing).
    round=0
    while [ $round -lt 25 ]; do
        pids=""
        i=0
        while [ $i -lt 8 ]; do
            if [ $((i % 2)) -eq 0 ]; then
                "$demo" --out picture.svg >"out.$i" 2>&1 &
            else
                "$demo" --frames 1 --size 64x48 --out picture.svg >"out.$i" 2>&1 &
            fi
            pids="$pids $!"
            i=$((i + 1))
        done
        i=0
        for pid in $pids; do
            status=0
            wait "$pid" || status=$?
            [ "$status" -eq 0 ] || fail "round $round run $i exited $status: $(cat "out.$i")"
            grep -q '^wrote .*picture\.svg$' "out.$i" || fail "run $i printed: $(cat "out.$i")"
            i=$((i + 1))
        done
        same picture.svg ref/big.svg || same picture.svg ref/small.svg ||
            fail "round $round left a picture that is neither whole picture"
        no_leftovers
        round=$((round + 1))
    done
    ;;
fifo)
    # A FIFO is written in place (and stays a FIFO); the reader gets the whole picture.
    mkfifo pipe
    cat pipe >received &
    reader=$!
    status=0
    "$demo" --out pipe >out.txt 2>&1 || status=$?
    if [ "$status" -ne 0 ] || [ ! -p pipe ]; then
        kill $reader 2>/dev/null || true # still waiting on a FIFO nobody opened
        [ -p pipe ] || fail "the FIFO was replaced"
        fail "exit status $status: $(cat out.txt)"
    fi
    wait $reader
    same received ref/big.svg || fail "the reader did not get the picture"
    no_leftovers
    ;;
stdout)
    # "-" is standard output; the report then goes to standard error.
    "$demo" --out - >received 2>report || fail "exit status $?"
    same received ref/big.svg || fail "standard output is not the picture"
    grep -q '^wrote the picture to standard output$' report || fail "report: $(cat report)"
    no_leftovers
    ;;
device)
    # A device node is written in place, never replaced; a full device's error is named.
    # Made here (root only, where the file system allows device nodes), so a fault can
    # never replace the machine's own /dev/null.
    if ! mknod null c 1 3 2>/dev/null || ! mknod full c 1 7 2>/dev/null; then
        echo "device nodes cannot be made here: skipped"
        exit 77
    fi
    "$demo" --out null >/dev/null || fail "writing to a null device: exit status $?"
    [ -c null ] || fail "the null device was replaced"
    status=0
    "$demo" --out full >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "a full device gave exit status $status"
    [ -c full ] || fail "the full device was replaced"
    grep -q "No space left on device" err.txt || fail "error not named: $(cat err.txt)"
    [ ! -s out.txt ] || fail "printed on stdout after an error"
    no_leftovers
    ;;
symlink)
    # A link to a file: the file is replaced, the link stays, the file keeps its mode.
    echo old >target.svg
    chmod 640 target.svg
    ln -s target.svg link.svg
    "$demo" --out link.svg >/dev/null || fail "exit status $?"
    [ -L link.svg ] || fail "the symbolic link was replaced by a file"
    same target.svg ref/big.svg || fail "the linked file does not hold the picture"
    [ "$(stat -c %a target.svg)" = 640 ] || fail "mode $(stat -c %a target.svg), expected 640"
    # A dangling link is refused, and nothing is created through it.
    ln -s missing.svg dangling.svg
    status=0
    "$demo" --out dangling.svg 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "a dangling link gave exit status $status"
    [ ! -e missing.svg ] || fail "a file was created through a dangling link"
    # A link to a folder is a folder.
    mkdir folder
    ln -s folder folder.svg
    status=0
    "$demo" --out folder.svg 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "a link to a folder gave exit status $status"
    grep -q "Is a directory" err.txt || fail "error not named: $(cat err.txt)"
    # A link planted where an older demo put its fixed temporary file is never followed.
    echo secret >secret.txt
    ln -s secret.txt planted.svg.orvix-demo-tmp
    "$demo" --out planted.svg >/dev/null || fail "exit status $?"
    [ "$(cat secret.txt)" = secret ] || fail "wrote through a planted symbolic link"
    no_leftovers
    ;;
readonly)
    # A read-only file is refused and left as it was, even for root.
    echo old >locked.svg
    chmod 444 locked.svg
    status=0
    "$demo" --out locked.svg >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "exit status $status"
    [ "$(cat locked.svg)" = old ] || fail "the read-only file was replaced"
    grep -q "Permission denied" err.txt || fail "error not named: $(cat err.txt)"
    [ ! -s out.txt ] || fail "printed on stdout after an error"
    no_leftovers
    ;;
modes)
    # A new file gets 0666 less the umask; a replaced one keeps its mode.
    (umask 027 && "$demo" --out new.svg >/dev/null) || fail "exit status $?"
    [ "$(stat -c %a new.svg)" = 640 ] || fail "new file mode $(stat -c %a new.svg), expected 640"
    echo old >kept.svg
    chmod 604 kept.svg
    (umask 077 && "$demo" --out kept.svg >/dev/null) || fail "exit status $?"
    [ "$(stat -c %a kept.svg)" = 604 ] || fail "kept mode $(stat -c %a kept.svg), expected 604"
    same kept.svg ref/big.svg || fail "not replaced"
    ;;
names)
    # The longest legal file name (255 bytes) works; control characters in a path are
    # printed escaped, never raw.
    long=$(printf '%0251d' 0).svg
    "$demo" --out "$long" >out.txt || fail "a 255-byte name: exit status $?"
    same "$long" ref/big.svg || fail "a 255-byte name: not the picture"
    escape=$(printf '\033')
    bell=$(printf '\007')
    name="title${escape}]0;owned${bell}.svg"
    "$demo" --out "$name" >out.txt || fail "exit status $?"
    same "$name" ref/big.svg || fail "not the picture"
    ! grep -q "$escape" out.txt || fail "printed an escape character raw"
    grep -q 'wrote .*title\\x1b\]0;owned\\x07\.svg$' out.txt || fail "printed: $(cat out.txt)"
    no_leftovers
    ;;
interrupted)
    # A signal whose default action ends the process, sent while the temporary file
    # exists (by the preloaded shim from fsync): the run dies of that signal, removes its
    # temporary file and leaves the old picture in place. SIGXFSZ is ignored (a write past
    # the size limit fails instead), so that run completes. An I/O error there is named
    # and cleans up the same way.
    [ -n "$shim" ] || fail "no shim given"
    ulimit -c 0 # SIGQUIT's default action dumps core
    echo old >picture.svg
    for sig in TERM INT HUP QUIT ALRM USR1 USR2 PIPE VTALRM PROF XCPU RTMIN; do
        status=0
        env ORVIX_DEMO_FSYNC=$sig LD_PRELOAD="$shim" ASAN_OPTIONS=verify_asan_link_order=0 \
            "$demo" --out picture.svg >/dev/null 2>&1 || status=$?
        [ "$status" -gt 128 ] && [ "$(kill -l "$status")" = "$sig" ] ||
            fail "SIG$sig: exit status $status, expected death by SIG$sig"
        [ "$(cat picture.svg)" = old ] || fail "SIG$sig: the old picture was replaced"
        no_leftovers
    done
    status=0
    env ORVIX_DEMO_FSYNC=XFSZ LD_PRELOAD="$shim" ASAN_OPTIONS=verify_asan_link_order=0 \
        "$demo" --out picture.svg >/dev/null 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "SIGXFSZ: exit status $status, expected 0 (ignored)"
    same picture.svg ref/big.svg || fail "SIGXFSZ: the picture was not replaced"
    no_leftovers
    echo old >picture.svg
    status=0
    env ORVIX_DEMO_FSYNC=EIO LD_PRELOAD="$shim" ASAN_OPTIONS=verify_asan_link_order=0 \
        "$demo" --out picture.svg >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "EIO: exit status $status"
    grep -q "Input/output error" err.txt || fail "EIO: error not named: $(cat err.txt)"
    [ "$(cat picture.svg)" = old ] || fail "EIO: the old picture was replaced"
    no_leftovers
    ;;
stdout_aliases)
    # A path naming standard output's own file (found by device and inode, not by name)
    # is standard output: the picture alone goes there, the report to standard error.
    for alias in /dev/stdout /dev/fd/1 /proc/self/fd/1; do
        [ -e "$alias" ] || continue
        "$demo" --out "$alias" 2>report | cat >received || fail "$alias into a pipe: exit status $?"
        same received ref/big.svg || fail "$alias into a pipe: standard output is not the picture"
        grep -q "^wrote $alias\$" report || fail "$alias: report: $(cat report)"
        if command -v xmllint >/dev/null 2>&1; then
            xmllint --noout received || fail "$alias: not a well-formed SVG"
        fi
        status=0
        "$demo" --out "$alias" >redirected.svg 2>report || status=$?
        [ "$status" -eq 0 ] || fail "$alias into a file: exit status $status"
        same redirected.svg ref/big.svg || fail "$alias into a file: not the picture"
        grep -q '^wrote ' report || fail "$alias into a file: report: $(cat report)"
    done
    # Standard output redirected to the target itself.
    "$demo" --out same.svg >same.svg 2>report || fail "same file: exit status $?"
    same same.svg ref/big.svg || fail "same file: the report went into the picture"
    grep -q '^wrote .*same\.svg$' report || fail "same file: report: $(cat report)"
    # Another file on standard output keeps the report there.
    "$demo" --out other.svg >report 2>err.txt || fail "exit status $?"
    grep -q '^wrote .*other\.svg$' report || fail "report not on standard output: $(cat report)"
    [ ! -s err.txt ] || fail "printed on standard error: $(cat err.txt)"
    no_leftovers
    ;;
report_errors)
    # A report that cannot be written is an error, with a message; the picture stands.
    [ -c /dev/full ] || { echo "no /dev/full: skipped"; exit 77; }
    status=0
    "$demo" --out picture.svg >/dev/full 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "report into /dev/full: exit status $status"
    grep -q "cannot write the report: No space left on device" err.txt ||
        fail "error not named: $(cat err.txt)"
    same picture.svg ref/big.svg || fail "the picture was not written"
    # The picture on standard output and the report on a full standard error: an error.
    status=0
    "$demo" --out - >received 2>/dev/full || status=$?
    [ "$status" -ne 0 ] || fail "report into a full standard error: exit status 0"
    same received ref/big.svg || fail "standard output is not the picture"
    no_leftovers
    ;;
file_size_limit)
    # A picture beyond the file size limit: SIGXFSZ is ignored, so the write fails with
    # EFBIG; the error is named, the temporary file removed, the old picture kept.
    echo old >t.svg
    status=0
    (ulimit -f 100 && exec "$demo" --frames 64 --size 4096x4096 --out t.svg) >out.txt 2>err.txt ||
        status=$?
    [ "$status" -eq 2 ] || fail "exit status $status, expected 2"
    grep -q "cannot write 't\.svg': File too large" err.txt || fail "error not named: $(cat err.txt)"
    [ ! -s out.txt ] || fail "printed on stdout after an error"
    [ "$(cat t.svg)" = old ] || fail "the old picture was replaced"
    no_leftovers
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "ok"
